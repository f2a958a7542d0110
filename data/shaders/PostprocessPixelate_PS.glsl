#version 450 core

// Squares of pixelSize render pixels, counted from the top-left corner, each the input's colour at
// the square's centre (the texel right of and below it, as a block of even size has no centre texel).

layout(location = 0) in vec2 textureCoordinate;

layout(std140, binding = 13) uniform PixelateBuffer
{
	layout(offset = 0) float pixelSize;
	layout(offset = 4) uint renderWidth;
	layout(offset = 8) uint renderHeight;
};

uniform sampler2D t0_s0;

layout(location = 0) out vec4 pixelColor;

void main()
{
	const vec2 renderSize = vec2(renderWidth, renderHeight);
	const float blockSize = max(pixelSize, 1.0);
	const vec2 blockCentre = (floor(textureCoordinate * renderSize / blockSize) + 0.5) * blockSize;
	const ivec2 texel = clamp(ivec2(blockCentre), ivec2(0), textureSize(t0_s0, 0) - 1);
	pixelColor = texelFetch(t0_s0, texel, 0);
}
