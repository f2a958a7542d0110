#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector2.h"

#include <cstdint>
#include <string>

namespace Vesk
{
	class TextService;

	// A line or block of text in one font; a value that the render buffer copies. Without the
	// engine's text service it measures 0 and draws nothing.
	class Text
	{
	public:
		Text(const std::wstring& aFontPath, uint32_t aFontSize, uint8_t anOutline);

		void SetText(const std::string& aText);
		const std::string& GetText() const;
		void SetPosition(const CommonUtilities::Vector2f& aPosition);
		const CommonUtilities::Vector2f& GetPosition() const;
		void SetScale(float aScale);
		float GetScale() const;
		void SetColor(const CommonUtilities::Color& aColor);
		const CommonUtilities::Color& GetColor() const;

		float GetWidth() const;
		float GetHeight() const;
		CommonUtilities::Vector2f GetSize() const;

		void Render() const;

		// Written by the owner: the depth the render buffer sorts texts by, and the rotation in radians.
		float myZ = 0.0f;
		float myRotation = 0.0f;

	private:
		TextService* myService;
		std::string myText;
		CommonUtilities::Vector2f myPosition;
		float myScale = 1.0f;
		CommonUtilities::Color myColor;
	};
}
