/*
 * Types a dialogue out line by line, driven by Update. Load stores the lines and calls ShowLine,
 * which resets the printing state and moves the index on; Update then gathers owed characters in
 * myPrintAccumulator, and Print moves them into the text box. myLineComplete decides what Confirm
 * does and whether the sound plays. SetReferences has to come before Load, because ShowLine uses
 * the parts at once.
 */
#include "Game/Game/Components/User Interface/Dialogue.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputFocusStack.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Game/Components/User Interface/DialogueDocument.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/TextBox.h"

#include <algorithm>
#include <cmath>

namespace
{
	const std::string ourLayer = "Dialogue";
	const std::string ourGameDocument = "Json/Data/Game";
	const std::string ourPortraitFolder = "Sprites/UI/Dialogue/";
	// Owed at once by Confirm: the rest of any line prints in that frame.
	constexpr float ourWholeLine = 100000.0f;
}

Dialogue::Dialogue()
	: myPrintSpeed(JsonParser::GetNumber(ourGameDocument, "Dialogue/PrintSpeed"))
	, myVibration{ JsonParser::GetNumber(ourGameDocument, "Dialogue/Vibration/LeftMotorSpeed"),
		JsonParser::GetNumber(ourGameDocument, "Dialogue/Vibration/RightMotorSpeed"),
		JsonParser::GetNumber(ourGameDocument, "Dialogue/Vibration/Timer") }
{
}

Dialogue::~Dialogue() = default;

void Dialogue::SetReferences(const Ptr<GameObject>& aUiParent, const Ptr<Image>& aLeftImage, const Ptr<Image>& aRightImage,
	const Ptr<TextBox>& aTextBox, const Ptr<Text>& aContinueText, const Ptr<Image>& aContinueImage, const Ptr<AudioSource>& anAudio)
{
	myUiParent = aUiParent;
	myLeftImage = aLeftImage;
	myRightImage = aRightImage;
	myTextBox = aTextBox;
	myContinueText = aContinueText;
	myContinueImage = aContinueImage;
	myAudio = anAudio;
}

void Dialogue::Load(const DialogueDocument& aDocument)
{
	myDestroyOnRespawn = aDocument.destroyOnRespawn;
	myPassThroughInput = aDocument.passThroughInput;
	myLines = aDocument.lines;
	CommonUtilities::InputFocusStack::Push(ourLayer, myPassThroughInput, 0);
	ShowLine();
}

void Dialogue::ShowLine()
{
	CommonUtilities::XInputManager::GetController(0).AddVibration(myVibration);
	myPrintAccumulator = 0.0f;
	myPrintedCount = 0;
	++myLineIndex;
	myTextBox->SetText("");
	myLineComplete = false;
	if (myLineIndex >= static_cast<std::int32_t>(myLines.size()))
	{
		GetGameObject()->Destroy();
		// Update may have called this and goes on afterwards: a complete line makes it return
		// before Print, which would index past the last line.
		myLineComplete = true;
		return;
	}
	ShowContinuePrompt(false);
	const DialogueLine& line = myLines[static_cast<std::size_t>(myLineIndex)];
	myLeftImage->GetGameObject()->SetActive(line.isLeft);
	myRightImage->GetGameObject()->SetActive(!line.isLeft);
	Ptr<Image> portrait = line.isLeft ? myLeftImage : myRightImage;
	portrait->SetSprite(ourPortraitFolder + line.sprite);
	portrait->UpdateSize();
}

void Dialogue::Update()
{
	if (myLines.empty())
	{
		return;
	}
	if (!CommonUtilities::InputFocusStack::HasFocus(ourLayer))
	{
		Hide();
		return;
	}
	// Undoes Hide. The line, the printed count and the accumulator were left alone, so typing
	// resumes at the same character.
	myUiParent->SetActive(true);
	if (CommonUtilities::ActionManager::IsPressed(CommonUtilities::Action::Confirm))
	{
		if (myLineComplete)
		{
			// The new line is incomplete, so its typing starts in this same frame.
			ShowLine();
		}
		else
		{
			myPrintAccumulator = ourWholeLine;
		}
	}
	if (myLineComplete)
	{
		// The loop ends after its current pass rather than cutting a click in half.
		if (myAudio->IsPlaying())
		{
			myAudio->Stop(false);
		}
		return;
	}
	if (!myAudio->IsPlaying())
	{
		myAudio->Play();
	}
	// Print speed is in characters per second: at 30 and a frame of 0.02 seconds, 0.6 of a
	// character is added, and the second such frame reaches 1.2 and prints one.
	myPrintAccumulator += Vesk::Time::GetUnscaledDeltaTime() * myPrintSpeed;
	if (myPrintAccumulator > 1.0f)
	{
		Print();
	}
}

void Dialogue::OnDestroy()
{
	// Pairs with the Push in Load; without it the layer would stay on the stack after the box is
	// gone.
	CommonUtilities::InputFocusStack::Remove(ourLayer, 0);
}

bool Dialogue::IsLineComplete() const
{
	return myLineComplete;
}

std::int32_t Dialogue::GetLineIndex() const
{
	return myLineIndex;
}

// Frozen under the layer above: the typing sound stops too, or it would go on under a pause menu
// for as long as the menu stays open; printing starts it again.
void Dialogue::Hide()
{
	myUiParent->SetActive(false);
	if (myAudio->IsPlaying())
	{
		myAudio->Stop(true);
	}
}

void Dialogue::Print()
{
	const std::string& text = myLines[static_cast<std::size_t>(myLineIndex)].text;
	const std::int32_t owed = static_cast<std::int32_t>(std::min(myPrintAccumulator, ourWholeLine));
	// Never more than the line still holds: with 8 of 10 characters printed and 5 owed, 2 are
	// appended. An empty line gives 0 and is complete at its first Print.
	const std::int32_t count = std::min(owed, static_cast<std::int32_t>(text.size()) - myPrintedCount);
	myTextBox->AppendText(text.substr(static_cast<std::size_t>(myPrintedCount), static_cast<std::size_t>(count)));
	myPrintedCount += count;
	// Keeps the fraction for the next frame, so that the speed holds on average: 2.6 prints two
	// characters and leaves 0.6.
	myPrintAccumulator -= std::floor(myPrintAccumulator);
	myLineComplete = myPrintedCount >= static_cast<std::int32_t>(text.size());
	if (myLineComplete)
	{
		ShowContinuePrompt(true);
	}
}

void Dialogue::ShowContinuePrompt(const bool& aShown)
{
	myContinueText->GetGameObject()->SetActive(aShown);
	myContinueImage->GetGameObject()->SetActive(aShown);
}
