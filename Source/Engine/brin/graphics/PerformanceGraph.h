#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector2.h"

#include <memory>
#include <string>
#include <vector>

namespace Vesk
{
	class CustomShape;
	class GraphScale;
	class Text;

	// An on-screen timing graph: series of durations in seconds, each a polyline over the last 300
	// intervals on a background, with reference lines at 1/60 s and 1/30 s, a faint grid every
	// 2 ms, a title and one label per series. Draws directly when rendered; owner's thread only.
	class PerformanceGraph
	{
	public:
		static constexpr std::size_t MaxSampleCount = 301;

		PerformanceGraph();
		~PerformanceGraph();
		PerformanceGraph(const PerformanceGraph&) = delete;
		PerformanceGraph& operator=(const PerformanceGraph&) = delete;

		// One series per colour; someLabels holds at least one label per colour.
		void Init(const CommonUtilities::Color& aBackgroundColor, const std::vector<CommonUtilities::Color>& someColors,
			const std::string& aTitle, const std::vector<std::string>& someLabels, const std::wstring& aFontPath);
		// Corners as fractions of the render size.
		void SetRect(const CommonUtilities::Vector2f& aLowerLeft, const CommonUtilities::Vector2f& anUpperRight);
		void AddValue(int aSeries, float aSeconds);
		// Draws now, while the engine's performance-graph feature is on.
		void Render();

		const std::vector<std::vector<float>>& GetSeries() const { return mySeries; }

	private:
		void RenderLines(const GraphScale& aScale) const;
		void RenderTexts(const GraphScale& aScale);

		std::unique_ptr<CustomShape> myBackground;
		std::vector<std::vector<float>> mySeries;
		std::vector<CommonUtilities::Color> myColors;
		std::unique_ptr<Text> myTitle;
		std::vector<std::unique_ptr<Text>> myLabels;
		CommonUtilities::Vector2f myLowerLeft;
		CommonUtilities::Vector2f myUpperRight;
	};
}
