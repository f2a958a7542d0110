#pragma once

#include "CommonUtilities/Math/Vector2.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Text.h"
#include "Game/Game/Components/User Interface/UiElement.h"

#include <string>

// What the screen shows of the user interface, looked up as a player sees it: only objects active
// in their hierarchy count, so that a hidden screen's namesakes are passed over. Positions are
// client pixels from the bottom-left corner, y up, as the game reads the mouse. Logic thread, or
// while it waits.

// The first shown object of that name, or an expired handle.
inline Ptr<GameObject> FindShown(const std::string& aName)
{
	for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
	{
		if (!object.Expired() && object->GetName() == aName && object->IsActiveInHierarchy())
		{
			return object;
		}
	}
	return {};
}

inline bool IsShown(const std::string& aName)
{
	return !FindShown(aName).Expired();
}

// The element of the first shown object of that name that takes input (a button, a slider, a
// toggle), passing over the pictures that are elements too; else its first element.
template <typename T = UiElement>
Ptr<T> FindShownElement(const std::string& aName)
{
	Ptr<GameObject> object = FindShown(aName);
	if (object.Expired())
	{
		return {};
	}
	for (Ptr<T>& element : object->GetComponents<T>())
	{
		if (element->IsInteractable())
		{
			return element;
		}
	}
	return object->GetComponent<T>();
}

// The state of a shown element (0 normal, 1 hovered, 2 pressed), or -1 while none is shown.
inline int GetShownState(const std::string& aName)
{
	Ptr<UiElement> element = FindShownElement<UiElement>(aName);
	return element.Expired() ? -1 : static_cast<int>(element->GetState());
}

// The first shown button whose label reads aLabel, for buttons that all carry one name.
inline Ptr<Button> FindShownButton(const std::string& aLabel)
{
	for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
	{
		if (object.Expired() || !object->IsActiveInHierarchy())
		{
			continue;
		}
		Ptr<Button> button = object->GetComponent<Button>();
		if (!button.Expired() && !button->GetText().Expired() && button->GetText()->GetText() == aLabel)
		{
			return button;
		}
	}
	return {};
}

// The middle of an element's hit rectangle.
template <typename T>
CommonUtilities::Vector2f GetCentre(const Ptr<T>& anElement)
{
	return (anElement->GetMin() + anElement->GetMax()) * 0.5f;
}

// How far right of its parent's origin a shown child stands, in pixels.
inline float GetOffsetFromParent(Ptr<GameObject> aChild)
{
	Ptr<Transform> transform = aChild->GetTransform();
	Ptr<Transform> parent = transform->GetParent();
	return transform->GetWorldPosition().x - parent->GetWorldPosition().x;
}
