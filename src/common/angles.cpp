#include "common/angles.h"
