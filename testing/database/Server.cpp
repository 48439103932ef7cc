#include "database/Server.h"
