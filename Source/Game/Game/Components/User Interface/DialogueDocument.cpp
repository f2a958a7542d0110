/*
 * Turns a dialogue's name into a filled DialogueDocument, keeping the lines in file order. The
 * schema check stands between reading and copying, because the copying takes each key and its type
 * for granted, and rapidjson asserts on a wrong one instead of reporting it.
 */
#include "Game/Game/Components/User Interface/DialogueDocument.h"

#include "Game/Engine/Other/DocumentSchema.h"
#include "Game/Engine/Other/JsonParser.h"

#include <algorithm>
#include <iostream>
#include <memory>

namespace
{
	const std::string ourFolder = "Json/Dialogues/";

	std::string StringOf(const rapidjson::Value& aValue)
	{
		return { aValue.GetString(), aValue.GetStringLength() };
	}

	// The box draws one glyph per byte: anything beyond printable ASCII shows as wrong glyphs.
	bool IsPrintableAscii(const std::string& aText)
	{
		// Bytes above 127 fail whether char is signed or not: they are either negative or beyond
		// '~'. A line break fails too.
		return std::ranges::all_of(aText, [](const char aByte) { return aByte >= ' ' && aByte <= '~'; });
	}
}

DialogueDocument DialogueDocument::Read(const std::string& aName)
{
	const std::string document = ourFolder + aName;
	if (aName.find('.') != std::string::npos)
	{
		throw JsonParser::DocumentError(document + ": a dialogue's name must not hold \".\"");
	}
	// Built by the first call that gets this far and shared by the later ones.
	static const DocumentSchema schema("Dialogue");
	const std::unique_ptr<rapidjson::Document> root = JsonParser::ReadFile(document);
	schema.Check(*root, document + ".json");

	DialogueDocument dialogue;
	dialogue.destroyOnRespawn = (*root)["destroyOnRespawn"].GetBool();
	dialogue.passThroughInput = (*root)["passThroughInput"].GetBool();
	const rapidjson::Value& lines = (*root)["lines"];
	for (rapidjson::SizeType index = 0; index < lines.Size(); ++index)
	{
		const rapidjson::Value& line = lines[index];
		// Any placement other than "left" puts the portrait on the right.
		DialogueLine& read = dialogue.lines.emplace_back(DialogueLine{ StringOf(line["placement"]) == "left", StringOf(line["sprite"]), StringOf(line["text"]) });
		if (!IsPrintableAscii(read.text))
		{
			std::cerr << "Warning: " << document << ".json: \"/lines/" << index << "/text\" holds characters other than printable ASCII, "
					  << "which show as wrong letters" << std::endl;
		}
	}
	return dialogue;
}
