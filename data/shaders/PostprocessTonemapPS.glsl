#version 450 core

// Maps linear high-range colour into 0..1 with the fitted filmic curve
// x (2.51 x + 0.03) / (x (2.43 x + 0.59) + 0.14), channel by channel; alpha is kept.

layout(location = 0) in vec2 textureCoordinate;

uniform sampler2D t0_s0;

layout(location = 0) out vec4 pixelColor;

vec3 Filmic(vec3 aColor)
{
	return clamp(aColor * (2.51 * aColor + 0.03) / (aColor * (2.43 * aColor + 0.59) + 0.14), 0.0, 1.0);
}

void main()
{
	const vec4 color = texture(t0_s0, textureCoordinate);
	pixelColor = vec4(Filmic(max(color.rgb, vec3(0.0))), color.a);
}
