#include "geometry/Tolerance.h"
