#include "Game/Game/Components/User Interface/TextBox.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Other/Debugger.h"

#include <algorithm>
#include <cmath>
#include <string_view>

using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	const CommonUtilities::Color ourBoxDebugColor(0.0f, 0.0f, 1.0f, 1.0f);
}

TextBox::TextBox()
{
	// The base text is never drawn: it measures the height of a line.
	Text::SetText("E");
}

void TextBox::Render()
{
	const float angle = GetWorldAngle();
	const float cosine = std::cos(angle);
	const float sine = std::sin(angle);
	const Vector3f position = GetTransform()->GetWorldPosition();
	const Vector2f& pivot = GetPivot();
	const float lineHeight = GetLineHeight();
	for (size_t index = 0; index < myLines.size(); ++index)
	{
		Vesk::Text& line = myLines[index];
		const float halfWidth = line.GetWidth() * 0.5f;
		const float dx = halfWidth - myBoxSize.x;
		const float dy = myBoxSize.y * (1.0f - pivot.y) - lineHeight * 0.5f - myLineSpacing * lineHeight * static_cast<float>(index);
		line.SetPosition({ position.x + cosine * dx - sine * dy - (halfWidth - myBoxSize.x + myBoxSize.x * pivot.x),
			position.y + sine * dx + cosine * dy - lineHeight * 0.5f });
		line.myRotation = angle;
		line.myZ = position.z;
		RenderBuffer::AddText(line);
	}
}

void TextBox::DebugDraw()
{
	const Vector3f position = GetTransform()->GetWorldPosition();
	const Vector2f& pivot = GetPivot();
	// The outline's pivot is taken from the box's top line down; a box without height has none to take.
	const float pivotY = myBoxSize.y != 0.0f ? (myBoxSize.y - GetLineHeight() * 0.5f) / myBoxSize.y * pivot.y : pivot.y;
	Debugger::DrawRect2D({ position.x, position.y }, myBoxSize, GetWorldAngle(), { pivot.x, pivotY }, ourBoxDebugColor, false);
}

void TextBox::SetText(const std::string& aText)
{
	myContent.clear();
	myLines.clear();
	AppendText(aText);
}

void TextBox::AppendText(const std::string& aText)
{
	myContent += aText;
	if (myLines.empty())
	{
		AddLine();
	}
	// Line feeds are dropped: the pieces between them run on along the current line.
	const std::string_view text(aText);
	for (size_t pieceStart = 0; pieceStart < text.size();)
	{
		const std::string_view piece = text.substr(pieceStart, std::min(text.find('\n', pieceStart), text.size()) - pieceStart);
		// Chunks are the first word and then each further word with the space before it.
		for (size_t start = 0, end = 0; end < piece.size(); start = end)
		{
			end = end + 1 < piece.size() ? std::min(piece.find(' ', end + 1), piece.size()) : piece.size();
			AppendChunk(std::string(piece.substr(start, end - start)));
		}
		pieceStart += piece.size() + 1;
	}
}

Vector2f TextBox::GetSize() const
{
	return myBoxSize;
}

void TextBox::RefreshFont()
{
	Text::RefreshFont();
	// SetText empties the content before it appends its argument.
	SetText(std::string(myContent));
}

void TextBox::SetBoxSize(const Vector2f& aSize)
{
	myBoxSize = aSize;
}

const std::vector<Vesk::Text>& TextBox::GetLines() const
{
	return myLines;
}

void TextBox::AddLine()
{
	myLines.push_back(MakeEngineText());
}

void TextBox::AppendChunk(const std::string& aChunk)
{
	Vesk::Text& line = myLines.back();
	const std::string old = line.GetText();
	line.SetText(old + aChunk);
	if (Overflows(line))
	{
		Wrap(old, aChunk);
	}
}

// A chunk that starts a new word moves down alone; a chunk that continues a word takes the part of
// the word already on the line with it. What still does not fit on a line of its own is broken at
// the box's edge.
void TextBox::Wrap(const std::string& anOld, const std::string& aChunk)
{
	const size_t cut = anOld.rfind(' ');
	const bool startsWord = aChunk.starts_with(' ');
	const bool carriesWord = cut != std::string::npos && !startsWord;
	const std::string kept = carriesWord ? anOld.substr(0, cut) : anOld;
	std::string carried = carriesWord ? anOld.substr(cut + 1) + aChunk : aChunk.substr(startsWord ? 1 : 0);
	myLines.back().SetText(kept);
	if (!kept.empty())
	{
		AddLine();
	}
	myLines.back().SetText(carried);
	while (!carried.empty() && Overflows(myLines.back()))
	{
		const size_t length = FittingLength(carried);
		myLines.back().SetText(carried.substr(0, length));
		carried.erase(0, length);
		AddLine();
		myLines.back().SetText(carried);
	}
}

bool TextBox::Overflows(const Vesk::Text& aLine) const
{
	return aLine.GetWidth() > myBoxSize.x;
}

size_t TextBox::FittingLength(const std::string& aText) const
{
	Vesk::Text probe = myLines.back();
	size_t fitting = 1;
	for (size_t length = 2; length <= aText.size(); ++length)
	{
		probe.SetText(aText.substr(0, length));
		if (Overflows(probe))
		{
			break;
		}
		fitting = length;
	}
	return fitting;
}

float TextBox::GetLineHeight() const
{
	return GetEngineText().GetHeight();
}
