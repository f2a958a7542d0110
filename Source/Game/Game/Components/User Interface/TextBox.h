#pragma once

#include "Engine/brin/text/Text.h"
#include "Game/Game/Components/User Interface/Text.h"

#include <string>
#include <vector>

// Text that grows inside a box of fixed width: appended text wraps at spaces onto new lines, stacked
// down from the top of the box, as soon as a word stops fitting, so text typed a letter at a time
// carries its unfinished word down. A word wider than the box breaks at the box's edge. Line feeds
// are dropped.
class TextBox final : public Text
{
public:
	TextBox();

	void Render() override;
	void DebugDraw() override;

	void SetText(const std::string& aText) override;
	void AppendText(const std::string& aText) override;
	// The box's size.
	CommonUtilities::Vector2f GetSize() const override;
	void RefreshFont() override;

	void SetBoxSize(const CommonUtilities::Vector2f& aSize);
	// Top line first.
	const std::vector<Vesk::Text>& GetLines() const;

private:
	void AddLine();
	void AppendChunk(const std::string& aChunk);
	void Wrap(const std::string& anOld, const std::string& aChunk);
	bool Overflows(const Vesk::Text& aLine) const;
	// The most leading characters of the text, at least one, that fit on a line.
	size_t FittingLength(const std::string& aText) const;
	float GetLineHeight() const;

	std::vector<Vesk::Text> myLines;
	CommonUtilities::Vector2f myBoxSize;
	float myLineSpacing = 1.0f;
	std::string myContent;
};
