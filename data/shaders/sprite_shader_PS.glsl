#version 450 core

// The sprite's texture tinted by its colour (both linear). The shader rectangle (left, top, right,
// bottom, in units of the quad from its top-left corner) keeps the part of the quad that is drawn.

layout(location = 0) in vec4 spriteColor;
layout(location = 1) in vec2 textureCoordinate;
layout(location = 2) in vec2 quadPosition;
layout(location = 3) flat in vec4 shaderRect;

uniform sampler2D t1_s0;

layout(location = 0) out vec4 pixelColor;

void main()
{
	if (any(lessThan(quadPosition, shaderRect.xy)) || any(greaterThan(quadPosition, shaderRect.zw)))
	{
		discard;
	}
	pixelColor = texture(t1_s0, textureCoordinate) * spriteColor;
}
