#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector2.h"
#include "Engine/brin/text/Text.h"
#include "Game/Game/Components/User Interface/TextStyle.h"
#include "Game/Game/Components/User Interface/UiElement.h"

#include <cstdint>
#include <string>

// One string on the screen in a font and size of its own, placed on its object by a pivot and
// turned with it. A text that names no font takes the game's default, read from "Json/Data/Game" by
// the first text made.
class Text : public UiElement
{
public:
	Text();

	void Render() override;
	void DebugDraw() override;

	virtual void SetText(const std::string& aText);
	virtual void AppendText(const std::string& aText);
	// The measured size in pixels: (0, 0) while the font cannot be loaded.
	virtual CommonUtilities::Vector2f GetSize() const;
	// Makes the engine text afresh in the current font, keeping its string, scale and colour.
	virtual void RefreshFont();

	void SetFont(const std::string& aPath, const uint32_t& aSize);
	void SetFontSize(const uint32_t& aSize);
	void SetColor(const CommonUtilities::Color& aColor);
	void ApplyStyle(const TextStyle& aStyle);
	// (0, 0) puts the text's left edge on the position, (1, 1) its right edge; vertically the pivot
	// moves it by half its height.
	void SetPivot(const CommonUtilities::Vector2f& aPivot);
	const CommonUtilities::Vector2f& GetPivot() const;
	const std::string& GetFontPath() const;
	uint32_t GetFontSize() const;
	const std::string& GetText() const;

protected:
	Vesk::Text MakeEngineText() const;
	const Vesk::Text& GetEngineText() const;
	// The rotation about z of the owner, in radians.
	float GetWorldAngle();

private:
	static const std::string& GetDefaultFont();

	static std::string ourDefaultFont;
	static uint32_t ourDefaultFontSize;

	std::string myFontPath;
	uint32_t myFontSize;
	Vesk::Text myText;
	CommonUtilities::Vector2f myPivot{ 0.5f, 0.5f };
};
