#pragma once

#include "Game/Game/Components/User Interface/DialogueLine.h"

#include <string>
#include <vector>

// A dialogue document, "Json/Dialogues/<name>.json", read whole and checked against its schema
// before anything of the dialogue is built, so that a damaged one is skipped with a message instead
// of leaving half a dialogue on the screen.
struct DialogueDocument
{
	// Throws JsonParser::DocumentError naming the document and the key at fault. A name holding "."
	// could reach another folder or file and is refused.
	static DialogueDocument Read(const std::string& aName);

	bool destroyOnRespawn = false;
	// The player keeps its input while the dialogue shows.
	bool passThroughInput = false;
	std::vector<DialogueLine> lines;
};
