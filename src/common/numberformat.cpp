#include "common/numberformat.h"
