#include "common/datafile.h"
