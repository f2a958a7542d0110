#version 450 core

// The vertical pass of the Gaussian blur.

#include "Include/GaussianBlur.glsl"

layout(location = 0) in vec2 textureCoordinate;

uniform sampler2D t0_s0;

layout(location = 0) out vec4 pixelColor;

void main()
{
	pixelColor = GaussianBlur(t0_s0, textureCoordinate, ivec2(0, 1));
}
