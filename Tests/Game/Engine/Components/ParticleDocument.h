#pragma once

#include "Game/Engine/Other/RapidJson.h"
#include "MirroredFolder.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Keys of a particle document with their values as JSON text.
using ParticleKeys = std::vector<std::pair<std::string, std::string>>;

// Writes "Json/Particle Systems/<name>.json" into the mirrored data folder: the fuzzer's seed
// document with the given keys replaced, later ones over earlier ones.
inline void WriteParticleDocument(const MirroredFolder& aData, const std::string& aName, const ParticleKeys& someKeys)
{
	std::ifstream seed(TARNWICK_TEST_DATA "/../Fuzz/Seeds/ParticleSystem.json");
	std::stringstream text;
	text << seed.rdbuf();
	rapidjson::Document document;
	document.Parse(text.str().c_str());
	for (const auto& [key, value] : someKeys)
	{
		rapidjson::Document parsed(&document.GetAllocator());
		parsed.Parse(value.c_str());
		document[key.c_str()].CopyFrom(parsed, document.GetAllocator());
	}
	rapidjson::StringBuffer buffer;
	rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
	document.Accept(writer);
	aData.Replace("Json/Particle Systems/" + aName + ".json", buffer.GetString());
}
