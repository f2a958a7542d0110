#version 450 core

// The shape's vertex colour, already linear; shapes are drawn without a texture.

layout(location = 0) in vec4 shapeColor;
layout(location = 1) in vec2 textureCoordinate;

layout(location = 0) out vec4 pixelColor;

void main()
{
	pixelColor = shapeColor;
}
