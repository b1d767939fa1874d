#include "register_generated_plugins.h"
