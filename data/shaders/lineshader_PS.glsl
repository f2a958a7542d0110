#version 450 core

// The line's colour as it was given.

layout(location = 0) in vec4 lineColor;

layout(location = 0) out vec4 pixelColor;

void main()
{
	pixelColor = lineColor;
}
