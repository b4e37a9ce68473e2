#include "common/evaluator.h"
