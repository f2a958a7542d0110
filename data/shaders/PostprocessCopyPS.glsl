#version 450 core

// The input unchanged.

layout(location = 0) in vec2 textureCoordinate;

uniform sampler2D t0_s0;

layout(location = 0) out vec4 pixelColor;

void main()
{
	pixelColor = texture(t0_s0, textureCoordinate);
}
