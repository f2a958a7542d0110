/*
 * Turns a series of labels into linked menu buttons. A column takes its layout from one of two
 * presets computed from the window size, or from the caller, and keeps the row count and the
 * previous button between calls to Add. Each call uses both to place and link the new button, so
 * the buttons must be added from top to bottom.
 */
#include "Game/Game/Components/User Interface/MenuButtonColumn.h"

#include "CommonUtilities/Input/XInputManager.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/MenuButtonPrefab.h"
#include "Game/Game/Components/User Interface/MenuLayout.h"
#include "Game/Game/Components/User Interface/Text.h"

using CommonUtilities::Vector2f;

namespace
{
	constexpr unsigned int ourLabelFontSize = 30;
	constexpr float ourButtonWidth = 220.0f;
}

MenuButtonColumn MenuButtonColumn::Scaled(GameObject& aMenu)
{
	const Vector2f window = MenuWindowSize();
	const float scale = MenuScale(window.y);
	// At 1920 by 1080 the scale is 1, so the first button sits at (960, 490) and the second at
	// (960, 430); at 540 lines the scale is 0.5 and the step shrinks to 30. The button width is
	// not scaled.
	return MenuButtonColumn(aMenu, { .firstPosition = { window.x * 0.5f, window.y * 0.5f - 50.0f * scale },
		.step = { 0.0f, -60.0f * scale },
		.buttonSize = { ourButtonWidth, 50.0f * scale },
		.namedAfterLabels = true });
}

MenuButtonColumn MenuButtonColumn::Fixed(GameObject& aMenu)
{
	const Vector2f window = MenuWindowSize();
	return MenuButtonColumn(aMenu, { .firstPosition = { window.x * 0.5f, window.y * 0.5f + 100.0f },
		.step = { 0.0f, -50.0f },
		.buttonSize = { ourButtonWidth, 40.0f },
		.namedAfterLabels = false });
}

MenuButtonColumn::MenuButtonColumn(GameObject& aMenu, const Layout& aLayout) : myMenu(aMenu), myLayout(aLayout)
{
}

Ptr<Button> MenuButtonColumn::Add(const std::string& aLabel)
{
	const Vector2f position = myLayout.firstPosition + myLayout.step * myRow;
	myRow += 1.0f;
	Ptr<MenuButtonPrefab> object = GameObjectManager::Instantiate<MenuButtonPrefab>({ position.x, position.y, 0.0f }, {});
	Ptr<Button> button = object->GetComponent<Button>();
	object->GetTransform()->SetParent(myMenu.GetTransform());
	if (myLayout.namedAfterLabels)
	{
		object->SetName(aLabel + " Button");
	}
	Ptr<Text> label = button->GetText();
	label->SetText(aLabel);
	label->SetFontSize(ourLabelFontSize);
	label->SetPivot({ 0.5f, 0.5f });
	button->SetSize(myLayout.buttonSize);
	// With no live previous button there is nothing to link to, so this one decides the starting
	// selection instead.
	if (myPrevious.Expired())
	{
		button->SetSelected(CommonUtilities::XInputManager::GetConnectedCount() >= 1);
	}
	else
	{
		myPrevious->SetDown(button.StaticCast<UiElement>());
		button->SetUp(myPrevious.StaticCast<UiElement>());
	}
	myPrevious = button;
	return button;
}
