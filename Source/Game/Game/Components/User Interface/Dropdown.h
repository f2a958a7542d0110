#pragma once

#include "Game/Engine/Other/Event.h"
#include "Game/Engine/Other/Ptr.h"
#include "Game/Game/Components/User Interface/UiElement.h"

#include <string>

class Button;
class GameObject;
class Image;
class Transform;

// A list of options under a header button. Releasing the header opens or closes the list; releasing
// an option selects it, shows its label on the header and closes the list. The options are buttons
// copied from an inactive template the dropdown makes for itself. The dropdown takes no input of its
// own: menus link their navigation to the header button, and while the list is open Down from the
// header enters the options.
class Dropdown final : public UiElement
{
public:
	void Awake() override;

	void SetHeaderButton(const Ptr<Button>& aButton);
	Ptr<Button> GetHeaderButton() const;
	// The first option added is selected at once, without an announcement.
	Ptr<GameObject> AddOption(const std::string& aLabel);

	void ToggleOpen();
	void Close();
	bool IsOpen() const;
	// Requires an index below GetOptionCount.
	void Select(const int& anIndex, const bool& aNotify);
	int GetSelectedIndex() const;

	// Requires an index below GetOptionCount.
	Ptr<GameObject> GetOption(const int& anIndex);
	int GetOptionCount() const;
	Ptr<Image> GetOptionsBackground() const;
	Ptr<GameObject> GetOptionTemplate() const;
	void SetOptionSpacing(const float& aSpacing);
	Event<>& GetOnValueChangedEvent();

private:
	void CreateOptionTemplate();
	void CreateOptionsParent();
	void CopyTemplate(Ptr<Button> anOption) const;
	void PlaceOption(const int& anIndex, Ptr<Transform> anOption) const;
	void LinkOptionNavigation(const int& anIndex, Ptr<Button> anOption);
	// An option that holds the selection hands it back to the header as the list closes.
	void ReturnSelectionToHeader();
	float GetOptionHeight() const;

	Ptr<Button> myHeaderButton;
	Ptr<GameObject> myOptionTemplate;
	Ptr<Transform> myOptionsParent;
	Ptr<Image> myOptionsBackground;
	bool myIsOpen = false;
	int mySelectedIndex = 0;
	float myOptionSpacing = 0.0f;
	// The header's own Down neighbour, put back when the list closes.
	Ptr<UiElement> myHeaderDownWhenClosed;
	Event<> myOnValueChanged;
};
