#pragma once

// How many times the process has allocated with `new` so far.
long allocationsSoFar();
