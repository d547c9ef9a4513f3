/*
 * Defines the program-wide, changeable separators for dates and times.
 */
#include "platform/system/DateTimeSeparators.h"

char DateSeparator = '/';
char TimeSeparator = ':';
