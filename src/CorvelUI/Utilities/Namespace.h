#pragma once

#include "Platform/Foundation/Object.h"

/// The framework speaks the platform's vocabulary throughout, so it uses its names unqualified.
namespace corvel {
using namespace platform;
}
