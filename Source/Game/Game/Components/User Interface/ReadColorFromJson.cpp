/*
 * Looks up a JSON value, checks its shape and turns its first four numbers into a colour.
 */
#include "Game/Game/Components/User Interface/ReadColorFromJson.h"

#include "Game/Engine/Other/JsonParser.h"

#include <iostream>

namespace
{
	bool IsColor(const rapidjson::Value& aValue)
	{
		// The array test comes first, since Size may only be asked of an array. Longer arrays
		// pass, and their further elements are ignored.
		if (!aValue.IsArray() || aValue.Size() < 4)
		{
			return false;
		}
		for (rapidjson::SizeType index = 0; index < 4; ++index)
		{
			// Integers count as numbers too, so [1, 1, 1, 1] is accepted.
			if (!aValue[index].IsNumber())
			{
				return false;
			}
		}
		return true;
	}
}

// The message names the value; the JSON library's own check then stops the program.
CommonUtilities::Color ReadColorFromJson(const std::string& aDocument, const std::string& aPath)
{
	const rapidjson::Value& value = JsonParser::Get(aDocument, aPath);
	if (!IsColor(value))
	{
		std::cerr << "\"" << aPath << "\" in document \"" << aDocument << "\" is not an array of four numbers" << std::endl;
	}
	return CommonUtilities::Color(value[0].GetFloat(), value[1].GetFloat(), value[2].GetFloat(), value[3].GetFloat());
}
