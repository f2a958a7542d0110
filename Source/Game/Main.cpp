#include "Engine/brin/settings/AssetPaths.h"
#include "Engine/brin/settings/settings.h"
#include "Game/Engine/Other/JsonParser.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

namespace
{
	const std::string ourGameDocument = "Json/Data/Game";

	[[noreturn]] void ThrowBadEntry(const std::string& anEntry, const std::string& aRequirement)
	{
		throw std::runtime_error(Vesk::FindAssetPath(ourGameDocument + ".json").value_or(ourGameDocument + ".json")
			+ ": \"" + anEntry + "\" must be " + aRequirement);
	}

	const rapidjson::Value& RequireMember(const rapidjson::Value& anObject, const char* aName, const std::string& anEntry)
	{
		if (!anObject.IsObject() || !anObject.HasMember(aName))
		{
			ThrowBadEntry(anEntry, "present");
		}
		return anObject[aName];
	}

	void LoadSettings()
	{
		Vesk::LoadSettings("Game.json");
		const Vesk::EngineCreateParameters& settings = Vesk::GetSettings();
		std::cout << "settings/Game.json: window " << settings.windowSize.width << "x" << settings.windowSize.height
			<< ", render " << settings.renderSize.width << "x" << settings.renderSize.height
			<< ", target " << settings.targetSize.width << "x" << settings.targetSize.height
			<< ", vsync " << (settings.enableVsync ? "on" : "off") << "\n";
	}

	bool HasElements(const rapidjson::Value& anArray, const rapidjson::SizeType aCount, bool (rapidjson::Value::*anIsKind)() const)
	{
		if (!anArray.IsArray() || anArray.Size() < aCount)
		{
			return false;
		}
		for (rapidjson::SizeType index = 0; index < aCount; ++index)
		{
			if (!(anArray[index].*anIsKind)())
			{
				return false;
			}
		}
		return true;
	}

	// The entries the game world reads at start-up, in the shapes it reads them.
	void CheckGameData(const rapidjson::Value& aGame)
	{
		if (!HasElements(RequireMember(aGame, "ClearColor", "ClearColor"), 4, &rapidjson::Value::IsNumber))
		{
			ThrowBadEntry("ClearColor", "an array of at least 4 numbers");
		}
		const rapidjson::Value& minimumFrameRate = RequireMember(aGame, "MinimumFrameRate", "MinimumFrameRate");
		if (!minimumFrameRate.IsNumber() || !(minimumFrameRate.GetDouble() > 0.0))
		{
			ThrowBadEntry("MinimumFrameRate", "a number above 0");
		}
		if (!HasElements(RequireMember(aGame, "WindowedClientSize", "WindowedClientSize"), 2, &rapidjson::Value::IsInt))
		{
			ThrowBadEntry("WindowedClientSize", "an array of 2 integers");
		}
		if (!RequireMember(RequireMember(aGame, "Physics", "Physics"), "Gravity", "Physics/Gravity").IsNumber())
		{
			ThrowBadEntry("Physics/Gravity", "a number");
		}
	}

	void LoadGameData()
	{
		CheckGameData(JsonParser::GetDocument(ourGameDocument));
		const rapidjson::Value& clearColor = JsonParser::Get(ourGameDocument, "ClearColor");
		const rapidjson::Value& clientSize = JsonParser::Get(ourGameDocument, "WindowedClientSize");
		std::cout << ourGameDocument << ": clear colour " << clearColor[0].GetFloat() << " " << clearColor[1].GetFloat() << " "
			<< clearColor[2].GetFloat() << " " << clearColor[3].GetFloat()
			<< ", minimum frame rate " << JsonParser::GetNumber(ourGameDocument, "MinimumFrameRate")
			<< ", windowed client size " << clientSize[0].GetInt() << "x" << clientSize[1].GetInt()
			<< ", gravity " << JsonParser::GetNumber(ourGameDocument, "Physics/Gravity") << "\n";
	}
}

int main()
{
	try
	{
		LoadSettings();
		JsonParser jsonParser;
		LoadGameData();
	}
	catch (const std::exception& anError)
	{
		std::cerr << anError.what() << std::endl;
		return EXIT_FAILURE;
	}
	return EXIT_SUCCESS;
}
