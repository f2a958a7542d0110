#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector2.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vesk
{
	class TextService;
	struct InternalTextAndFontData;

	// A line or block of text in one font; a value that the render buffer copies, sharing the font.
	// Without the engine's text service, or when its font cannot be loaded, it measures 0 and draws
	// nothing.
	class Text
	{
	public:
		// The size is in points at 100 dots per inch; anOutline is the thickness in pixels of a black
		// border around every glyph, 0 for none.
		Text(const std::wstring& aFontPath, uint32_t aFontSize, uint8_t anOutline);

		void SetText(const std::string& aText);
		const std::string& GetText() const;
		void SetPosition(const CommonUtilities::Vector2f& aPosition);
		const CommonUtilities::Vector2f& GetPosition() const;
		void SetScale(float aScale);
		float GetScale() const;
		void SetColor(const CommonUtilities::Color& aColor);
		const CommonUtilities::Color& GetColor() const;
		// Null when the font could not be loaded.
		const std::shared_ptr<InternalTextAndFontData>& GetFont() const;

		float GetWidth() const;
		float GetHeight() const;
		CommonUtilities::Vector2f GetSize() const;

		void Render() const;

		// Written by the owner: the depth the render buffer sorts texts by, and the rotation in radians.
		float myZ = 0.0f;
		float myRotation = 0.0f;

	private:
		TextService* myService;
		std::shared_ptr<InternalTextAndFontData> myFont;
		std::string myText;
		CommonUtilities::Vector2f myPosition;
		float myScale = 1.0f;
		CommonUtilities::Color myColor;
	};
}
