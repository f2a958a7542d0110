/*
 * Keeps series of durations and draws them as polylines over a background rectangle, with level
 * lines, a title and labels. Init builds the background, the texts and one empty series per
 * colour, so it has to come before AddValue, which asserts that its series exists. Render builds a
 * GraphScale from the rectangle and the current samples, and both the lines and the texts take
 * their places from it. Until Init has made a background, Render does nothing.
 */
#include "Engine/brin/graphics/PerformanceGraph.h"

#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/DebugFeature.h"
#include "Engine/brin/drawers/CustomShape.h"
#include "Engine/brin/drawers/CustomShapeDrawer.h"
#include "Engine/brin/drawers/LineDrawer.h"
#include "Engine/brin/Engine.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/GraphScale.h"
#include "Engine/brin/text/Text.h"
#include "Platform/System/Assert.h"

namespace Vesk
{
	namespace
	{
		constexpr uint32_t ourFontSize = 10;
		constexpr float ourTitleMargin = 5.0f;
		// With the step below, the grid ends at 500 * 0.002 = 1 second.
		constexpr int ourGridLineCount = 500;
		constexpr float ourGridStep = 0.002f;
		const CommonUtilities::Color ourTitleColor{ 0.8f, 0.8f, 0.8f, 0.8f };
		const CommonUtilities::Color ourSixtiethColor{ 0.0f, 0.9f, 0.0f, 1.0f };
		const CommonUtilities::Color ourThirtiethColor{ 1.0f, 0.1f, 0.0f, 1.0f };
		const CommonUtilities::Color ourGridColor{ 0.4f, 0.4f, 0.4f, 0.1f };

		// Segments gathered into the arrays one multi-line draw reads.
		struct LineList
		{
			// Appends to all three arrays together, so one index describes one segment; Draw
			// passes the length of myColors as the count for all of them.
			void Add(const CommonUtilities::Color& aColor, float aFromX, float aFromY, float aToX, float aToY)
			{
				myColors.push_back(aColor);
				myFrom.push_back({ aFromX, aFromY, 0.0f });
				myTo.push_back({ aToX, aToY, 0.0f });
			}

			void Draw(LineDrawer& aDrawer) const
			{
				aDrawer.DrawMulti({ myColors.data(), myFrom.data(), myTo.data(), myColors.size() });
			}

			std::vector<CommonUtilities::Color> myColors;
			std::vector<CommonUtilities::Vector3f> myFrom;
			std::vector<CommonUtilities::Vector3f> myTo;
		};

		CommonUtilities::Vector2f GetRenderSize(const Engine& anEngine)
		{
			const PixelSize& size = anEngine.GetRenderSize();
			return { static_cast<float>(size.width), static_cast<float>(size.height) };
		}
	}

	PerformanceGraph::PerformanceGraph() = default;

	PerformanceGraph::~PerformanceGraph() = default;

	void PerformanceGraph::Init(const CommonUtilities::Color& aBackgroundColor, const std::vector<CommonUtilities::Color>& someColors,
		const std::string& aTitle, const std::vector<std::string>& someLabels, const std::wstring& aFontPath)
	{
		CU_ASSERT(someLabels.size() >= someColors.size() && "Every series needs a label");
		myBackground = std::make_unique<CustomShape>();
		myColors = someColors;
		// Series, label and colour share one index from here on. Labels past the last colour are
		// ignored.
		for (std::size_t index = 0; index < someColors.size(); ++index)
		{
			mySeries.emplace_back();
			auto& label = myLabels.emplace_back(std::make_unique<Text>(aFontPath, ourFontSize, 0));
			label->SetText(someLabels[index]);
			label->SetColor(someColors[index]);
		}
		// Two triangles that fill the unit square; Render stretches it by setting the shape's size
		// in pixels.
		const CommonUtilities::Vector2f corners[] = { { 0, 0 }, { 1, 1 }, { 1, 0 }, { 0, 0 }, { 0, 1 }, { 1, 1 } };
		for (const CommonUtilities::Vector2f& corner : corners)
		{
			myBackground->AddPoint(corner, aBackgroundColor, { 0.0f, 0.0f });
		}
		myBackground->BuildShape();
		myTitle = std::make_unique<Text>(aFontPath, ourFontSize, 0);
		myTitle->SetColor(ourTitleColor);
		myTitle->SetText(aTitle);
	}

	void PerformanceGraph::SetRect(const CommonUtilities::Vector2f& aLowerLeft, const CommonUtilities::Vector2f& anUpperRight)
	{
		myLowerLeft = aLowerLeft;
		myUpperRight = anUpperRight;
	}

	void PerformanceGraph::AddValue(int aSeries, float aSeconds)
	{
		CU_ASSERT(aSeries >= 0 && static_cast<std::size_t>(aSeries) < mySeries.size() && "No such series");
		std::vector<float>& series = mySeries[static_cast<std::size_t>(aSeries)];
		// A full series drops its oldest sample and the rest move down by one, so index 0 is the
		// oldest sample and the last index the newest.
		if (series.size() >= MaxSampleCount)
		{
			series.erase(series.begin());
		}
		series.push_back(aSeconds);
	}

	void PerformanceGraph::Render()
	{
		const Engine* engine = Engine::GetInstance();
		if (engine == nullptr || !engine->IsDebugFeatureOn(DebugFeature::PerformanceGraph) || !myBackground)
		{
			return;
		}
		const CommonUtilities::Vector2f renderSize = GetRenderSize(*engine);
		const GraphScale scale(myLowerLeft, myUpperRight, renderSize, mySeries);
		myBackground->myPosition = { scale.GetLeft(), scale.GetBottom() };
		// Fractions become pixels here: x from 0.1 to 0.4 on a width of 1920 gives 576.
		myBackground->mySize = { (myUpperRight.x - myLowerLeft.x) * renderSize.x, (myUpperRight.y - myLowerLeft.y) * renderSize.y };
		engine->GetGraphicsEngine()->GetCustomShapeDrawer().Draw(*myBackground);
		RenderLines(scale);
		RenderTexts(scale);
	}

	void PerformanceGraph::RenderLines(const GraphScale& aScale) const
	{
		LineDrawer& drawer = Engine::GetInstance()->GetGraphicsEngine()->GetLineDrawer();
		LineList references;
		const auto addLevel = [&](const CommonUtilities::Color& aColor, float aSeconds)
		{ references.Add(aColor, aScale.GetLeft(), aScale.GetY(aSeconds), aScale.GetRight(), aScale.GetY(aSeconds)); };
		addLevel(ourSixtiethColor, 1.0f / 60.0f);
		addLevel(ourThirtiethColor, 1.0f / 30.0f);
		for (int line = 1; line <= ourGridLineCount; ++line)
		{
			addLevel(ourGridColor, static_cast<float>(line) * ourGridStep);
		}
		// The 2 reference levels and 500 grid lines go out as one draw of 502 segments.
		references.Draw(drawer);

		for (std::size_t index = 0; index < mySeries.size(); ++index)
		{
			const std::vector<float>& series = mySeries[index];
			// A series shows up from its third sample on. After that n samples give n - 1
			// segments, so 301 samples give 300.
			if (series.size() <= 2)
			{
				continue;
			}
			LineList polyline;
			for (std::size_t sample = 1; sample < series.size(); ++sample)
			{
				polyline.Add(myColors[index], aScale.GetX(sample - 1), aScale.GetY(series[sample - 1]), aScale.GetX(sample),
					aScale.GetY(series[sample]));
			}
			polyline.Draw(drawer);
		}
	}

	void PerformanceGraph::RenderTexts(const GraphScale& aScale)
	{
		myTitle->SetPosition({ aScale.GetLeft() + ourTitleMargin, aScale.GetBottom() - myTitle->GetHeight() });
		myTitle->Render();
		std::vector<float> widths;
		for (const std::unique_ptr<Text>& label : myLabels)
		{
			widths.push_back(label->GetWidth());
		}
		// The label positions depend on all the widths, so these are gathered first; lefts[index]
		// belongs to myLabels[index].
		const std::vector<float> lefts = aScale.PlaceLabels(widths);
		// The test runs before the decrement: three labels are visited as 2, 1, 0. With no labels
		// the body is never entered, so back() is not called on an empty vector.
		for (std::size_t index = myLabels.size(); index-- > 0;)
		{
			Text& label = *myLabels[index];
			// The last label's height serves for all of them, which keeps the row on one line.
			label.SetPosition({ lefts[index], aScale.GetBottom() - myLabels.back()->GetHeight() });
			label.Render();
		}
	}
}
