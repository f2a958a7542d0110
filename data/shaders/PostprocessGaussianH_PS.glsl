#version 450 core

// One horizontal pass of a nine-tap Gaussian blur (sigma about 2 texels); run with the other pass for
// a two-dimensional blur. Samples past the edge take the edge texel.

layout(location = 0) in vec2 textureCoordinate;

uniform sampler2D t0_s0;

layout(location = 0) out vec4 pixelColor;

const float ourWeights[5] = float[](0.2270270270, 0.1945945946, 0.1216216216, 0.0540540541, 0.0162162162);

void main()
{
	const ivec2 size = textureSize(t0_s0, 0);
	const ivec2 texel = ivec2(textureCoordinate * vec2(size));
	const ivec2 step = ivec2(vec2(1.0, 0.0));
	vec4 sum = texelFetch(t0_s0, texel, 0) * ourWeights[0];
	for (int tap = 1; tap < 5; ++tap)
	{
		sum += texelFetch(t0_s0, clamp(texel + step * tap, ivec2(0), size - 1), 0) * ourWeights[tap];
		sum += texelFetch(t0_s0, clamp(texel - step * tap, ivec2(0), size - 1), 0) * ourWeights[tap];
	}
	pixelColor = sum;
}
