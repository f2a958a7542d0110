/*
 * A text keeps its own string, placement, scale and colour, and passes measuring and drawing to
 * the text service it takes from the engine when constructed. The service and the font are chosen
 * once, there; the setters only store values, and since no measurement is cached, the next measure
 * or draw sees them. The service is held as a plain pointer, so it has to outlive every use of the
 * text.
 */
#include "Engine/brin/text/Text.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/text/TextService.h"

namespace Vesk
{
	// The font's initialiser reads myService, which works because the class declares myService
	// before myFont; swapping the two declarations would read it uninitialised.
	Text::Text(const std::wstring& aFontPath, uint32_t aFontSize, uint8_t anOutline)
		: myService(Engine::GetInstance() != nullptr ? Engine::GetInstance()->GetTextService() : nullptr)
		, myFont(myService != nullptr ? myService->GetOrLoadFont(aFontPath, aFontSize, anOutline) : nullptr)
	{
	}

	void Text::SetText(const std::string& aText)
	{
		myText = aText;
	}

	const std::string& Text::GetText() const
	{
		return myText;
	}

	void Text::SetPosition(const CommonUtilities::Vector2f& aPosition)
	{
		myPosition = aPosition;
	}

	const CommonUtilities::Vector2f& Text::GetPosition() const
	{
		return myPosition;
	}

	void Text::SetScale(float aScale)
	{
		myScale = aScale;
	}

	float Text::GetScale() const
	{
		return myScale;
	}

	void Text::SetColor(const CommonUtilities::Color& aColor)
	{
		myColor = aColor;
	}

	const CommonUtilities::Color& Text::GetColor() const
	{
		return myColor;
	}

	const std::shared_ptr<InternalTextAndFontData>& Text::GetFont() const
	{
		return myFont;
	}

	float Text::GetWidth() const
	{
		return myService != nullptr ? myService->GetTextWidth(*this) : 0.0f;
	}

	float Text::GetHeight() const
	{
		return myService != nullptr ? myService->GetTextHeight(*this) : 0.0f;
	}

	// Walks the string twice, once for each side.
	CommonUtilities::Vector2f Text::GetSize() const
	{
		return CommonUtilities::Vector2f(GetWidth(), GetHeight());
	}

	void Text::Render() const
	{
		if (myService != nullptr)
		{
			myService->Render(*this);
		}
	}
}
