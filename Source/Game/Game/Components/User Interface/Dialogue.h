#pragma once

#include "CommonUtilities/Input/XInputController.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"
#include "Game/Game/Components/User Interface/DialogueLine.h"

#include <cstdint>
#include <vector>

class AudioSource;
class GameObject;
class Image;
class Text;
class TextBox;
struct DialogueDocument;

// Plays one dialogue in the box its prefab built: each line is typed out at the game's print speed
// in unscaled time with a looping typing sound, the pad rumbles at every new line, and Confirm
// finishes the line or goes on. After the last line the box destroys itself. While the dialogue
// runs it holds the input layer "Dialogue"; a layer above it that takes the input hides the box and
// freezes it where it stands.
class Dialogue final : public Component
{
public:
	// Reads the print speed and the rumble from "Json/Data/Game".
	Dialogue();
	~Dialogue() override;

	void SetReferences(const Ptr<GameObject>& aUiParent, const Ptr<Image>& aLeftImage, const Ptr<Image>& aRightImage,
		const Ptr<TextBox>& aTextBox, const Ptr<Text>& aContinueText, const Ptr<Image>& aContinueImage, const Ptr<AudioSource>& anAudio);
	// Takes the input layer and shows the first line. Called once.
	void Load(const DialogueDocument& aDocument);
	// The next line, or the end of the dialogue after the last.
	void ShowLine();

	void Update() override;
	void OnDestroy() override;

	bool IsLineComplete() const;
	std::int32_t GetLineIndex() const;

private:
	void Hide();
	void Print();
	void ShowContinuePrompt(const bool& aShown);

	Ptr<GameObject> myUiParent;
	Ptr<Image> myLeftImage;
	Ptr<Image> myRightImage;
	Ptr<TextBox> myTextBox;
	Ptr<Text> myContinueText;
	Ptr<Image> myContinueImage;
	Ptr<AudioSource> myAudio;
	bool myDestroyOnRespawn = false;
	bool myPassThroughInput = false;
	std::vector<DialogueLine> myLines;
	bool myLineComplete = false;
	float myPrintSpeed = 0.0f;
	float myPrintAccumulator = 0.0f;
	std::int32_t myPrintedCount = 0;
	std::int32_t myLineIndex = -1;
	CommonUtilities::Vibration myVibration;
};
