/*
 * Wraps an engine text as a UI element. The setters change the wrapped text at once, while its
 * position, rotation and depth are taken from the transform on each Render, just before it is
 * queued in the render buffer. A change of font builds a new engine text and copies the string,
 * scale and colour over. The default font and size are shared by all texts and read from JSON on
 * demand.
 */
#include "Game/Game/Components/User Interface/Text.h"

#include "Engine/brin/settings/AssetPaths.h"
#include "Engine/brin/text/Text.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"

#include <cmath>

using CommonUtilities::Color;
using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	constexpr float ourDegreesToRadians = 0.017453292f;
	const Color ourDebugColor(0.0f, 0.0f, 1.0f, 1.0f);
}

std::string Text::ourDefaultFont;
uint32_t Text::ourDefaultFontSize = 20;

// Reading the default font also reads the default size, so the path is initialised first.
Text::Text() : myFontPath(GetDefaultFont()), myFontSize(ourDefaultFontSize), myText(MakeEngineText())
{
}

// Fills both statics together, so the size is valid only after this has run; once a font is held,
// the document is not read again.
const std::string& Text::GetDefaultFont()
{
	if (ourDefaultFont.empty())
	{
		ourDefaultFont = JsonParser::Get("Json/Data/Game", "Text/DefaultFont").GetString();
		ourDefaultFontSize = JsonParser::Get("Json/Data/Game", "Text/DefaultFontSize").GetUint();
	}
	return ourDefaultFont;
}

void Text::Render()
{
	const Vector2f size = GetSize();
	const float angle = GetWorldAngle();
	const Vector3f position = GetTransform()->GetWorldPosition();
	// The offset from the object's position to the text's centre. Only this offset is rotated;
	// half the size is then subtracted unrotated. Unrotated, a 100 by 20 text with pivot (0, 0)
	// gets the offset (50, 10) and lands exactly on the position; pivot (1, 1) gives (-50, 0) and
	// lands at (-100, -10) from it.
	const float dx = size.x * (0.5f - myPivot.x);
	const float dy = size.y * 0.5f * (1.0f - myPivot.y);
	const float cosine = std::cos(angle);
	const float sine = std::sin(angle);
	myText.SetPosition({ position.x - size.x * 0.5f + cosine * dx - sine * dy,
		position.y - size.y * 0.5f + sine * dx + cosine * dy });
	myText.myRotation = angle;
	myText.myZ = position.z;
	RenderBuffer::AddText(myText);
}

void Text::DebugDraw()
{
	const Vector2f size = GetSize();
	if (size.x == 0.0f && size.y == 0.0f)
	{
		return;
	}
	const Vector3f position = GetTransform()->GetWorldPosition();
	Debugger::DrawCircle2D({ position.x, position.y }, 6.0f, ourDebugColor, 8);
	// The angle is the one stored by the last Render. The vertical pivot is halved to match the
	// half-height shift used there.
	Debugger::DrawRect2D({ position.x, position.y }, size, myText.myRotation, { myPivot.x, myPivot.y * 0.5f }, ourDebugColor, false);
}

void Text::SetText(const std::string& aText)
{
	myText.SetText(aText);
}

void Text::AppendText(const std::string& aText)
{
	myText.SetText(myText.GetText() + aText);
}

Vector2f Text::GetSize() const
{
	return myText.GetSize();
}

// Rotation, depth and position are not copied, as the next Render sets them again.
void Text::RefreshFont()
{
	Vesk::Text text = MakeEngineText();
	text.SetText(myText.GetText());
	text.SetScale(myText.GetScale());
	text.SetColor(myText.GetColor());
	myText = text;
}

void Text::SetFont(const std::string& aPath, const uint32_t& aSize)
{
	myFontPath = aPath;
	myFontSize = aSize;
	// Runs after both members are set, because MakeEngineText reads them. The call is virtual, so
	// a derived text can lay itself out again in the new font.
	RefreshFont();
}

void Text::SetFontSize(const uint32_t& aSize)
{
	myFontSize = aSize;
	RefreshFont();
}

void Text::SetColor(const Color& aColor)
{
	myText.SetColor(aColor);
}

// Leaves the font alone; both values set here survive a later RefreshFont.
void Text::ApplyStyle(const TextStyle& aStyle)
{
	myText.SetColor(aStyle.color);
	myText.SetScale(aStyle.scale);
}

void Text::SetPivot(const Vector2f& aPivot)
{
	myPivot = aPivot;
}

const Vector2f& Text::GetPivot() const
{
	return myPivot;
}

const std::string& Text::GetFontPath() const
{
	return myFontPath;
}

uint32_t Text::GetFontSize() const
{
	return myFontSize;
}

const std::string& Text::GetText() const
{
	return myText.GetText();
}

// Also called from the constructor's initialiser list to make myText, so it may use only members
// declared before that one, as the path and size are.
Vesk::Text Text::MakeEngineText() const
{
	return Vesk::Text(Vesk::NarrowToWide(myFontPath), myFontSize, 0);
}

const Vesk::Text& Text::GetEngineText() const
{
	return myText;
}

// The transform's angle is in degrees, while Render's sine and cosine need radians: 90 becomes
// about 1.571.
float Text::GetWorldAngle()
{
	return GetTransform()->GetWorldRotation().z * ourDegreesToRadians;
}
