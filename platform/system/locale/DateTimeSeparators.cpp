/*
 * Defines the two separators as writable globals with their starting values.
 */
#include "platform/system/locale/DateTimeSeparators.h"

char DateSeparator = '/';
char TimeSeparator = ':';
