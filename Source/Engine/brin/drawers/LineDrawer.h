#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/graphics/Shader.h"

#include <cstdint>

namespace Vesk
{
	// One coloured line segment.
	struct LinePrimitive
	{
		CommonUtilities::Color myColor;
		CommonUtilities::Vector3f myFromPosition;
		CommonUtilities::Vector3f myToPosition;
	};

	// Segment i runs from fromPositions[i] to toPositions[i] in colors[i].
	struct LineMultiPrimitive
	{
		const CommonUtilities::Color* colors = nullptr;
		const CommonUtilities::Vector3f* fromPositions = nullptr;
		const CommonUtilities::Vector3f* toPositions = nullptr;
		uint64_t count = 0;
	};

	// Draws coloured line segments, at most MaxLinesPerDraw per call, moved by the graphics state
	// stack's current transform and seen through its camera. Colours are sent as given. Render
	// thread only.
	class LineDrawer : public Shader
	{
	public:
		static constexpr int MaxLinesPerDraw = 1000;

		explicit LineDrawer(Engine* anEngine);
		~LineDrawer() override;

		bool Init() override;
		bool CreateInputLayout(const std::string& aByteCode) override;

		// Nothing is drawn while the line shaders are missing: another program's layout would read the vertices.
		void Draw(const LinePrimitive* someLines, int aCount);
		void DrawMulti(const LineMultiPrimitive& aObject);

	private:
		template <typename TSegmentAt>
		void DrawSegments(std::size_t aCount, const TSegmentAt& aSegmentAt);

		Microsoft::WRL::ComPtr<ID3D11Buffer> myVertexBuffer;
	};
}
