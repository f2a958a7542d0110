#pragma once

#include "Platform/Fbx/FbxRecord.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform
{
	// ASCII FBX starts with its "; FBX 7.x.y" banner or with the FBXHeaderExtension record.
	bool IsFbxAscii(std::string_view aText);

	// The version the banner or the leading header record gives, or 0 when neither does.
	std::uint32_t FindFbxAsciiVersion(std::string_view aText);

	// Reads ASCII FBX 7.x into the same tree the binary reader gives: "Name: v1, v2 { ... }" records
	// and "*N { a: ... }" arrays. The first problem found stops the read and is described in anError.
	bool ReadFbxAscii(std::string_view aText, FbxDocument& aDocument, std::string& anError);
}
