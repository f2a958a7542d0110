#pragma once

#include "CommonUtilities/Math/Vector2.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Event.h"
#include "Game/Engine/Other/Ptr.h"

#include <cstdint>

// The base of every screen element: a hit rectangle centred on the object's screen position, the
// keyboard and pad selection with its four neighbours, and the normal, hovered and pressed states
// that the mouse, the Confirm action and the selection drive.
class UiElement : public Component
{
public:
	enum State : std::uint32_t
	{
		Normal = 0,
		Hovered = 1,
		Pressed = 2
	};

	// Derived elements call it first from their own Update.
	void Update() override;
	void DebugDraw() override;

	std::uint32_t GetState() const;
	bool IsInteractable() const;
	// Clearing it also returns the element to normal.
	void SetInteractable(const bool& anInteractable);
	Event<>& GetOnReleaseEvent();

	// The hit rectangle's size, centred on the object.
	void SetSize(const CommonUtilities::Vector2f& aSize);
	const CommonUtilities::Vector2f& GetMin() const;
	const CommonUtilities::Vector2f& GetMax() const;

	// Hands this element's selection to a live target; an empty or dead handle changes nothing.
	void Select(const Ptr<UiElement>& aTarget);
	// For the builders: which element a menu starts with.
	void SetSelected(const bool& aSelected);
	bool IsSelected() const;

	void SetNeighbours(const Ptr<UiElement>& anUp, const Ptr<UiElement>& aDown, const Ptr<UiElement>& aLeft,
		const Ptr<UiElement>& aRight);
	void SetUp(const Ptr<UiElement>& anElement);
	void SetDown(const Ptr<UiElement>& anElement);
	void SetLeft(const Ptr<UiElement>& anElement);
	void SetRight(const Ptr<UiElement>& anElement);
	const Ptr<UiElement>& GetDown() const;

	virtual void OnPress() {}
	virtual void OnRelease() {}

protected:
	bool IsMouseInside() const;

private:
	void CenterOnObject();
	void Navigate();
	void Press();
	void Release();

	CommonUtilities::Vector2f myMax;
	CommonUtilities::Vector2f myMin;
	Ptr<UiElement> myUp;
	Ptr<UiElement> myDown;
	Ptr<UiElement> myLeft;
	Ptr<UiElement> myRight;
	bool mySelected = false;
	float mySelectTime = 0.0f;
	std::uint32_t myState = Normal;
	bool myInteractable = false;
	Event<> myOnPress;
	Event<> myOnRelease;
};
