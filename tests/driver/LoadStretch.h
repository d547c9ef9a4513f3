// How much longer than on an idle machine the smoke tests' waits may take:
// the runnable work per processor that this process may use. A program under
// `taskset` or in a container with a processor quota shares fewer processors
// than the machine has, and its windows come that much later again.
#pragma once

// The processors this process may run on: its affinity mask, and no more than
// its control group's processor quota (rounded up; version 2 or 1), at least 1.
long UsableProcessors();

// The load average over the last minute per usable processor, at least 1.
double LoadStretch();
