#pragma once

// Game code includes RapidJSON only through this header, so the library's own checks stay active in
// every build and report like the rest of the program's assertions.

#include "Platform/System/Assert.h"

#define RAPIDJSON_ASSERT(x) CU_ASSERT(x)
#define RAPIDJSON_HAS_STDSTRING 1

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/pointer.h>
#include <rapidjson/reader.h>
#include <rapidjson/schema.h>
