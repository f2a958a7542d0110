#version 450 core

// A mesh in its albedo, vertex and instance colours, unlit and unshadowed.

layout(std140, row_major, binding = 4) uniform ObjectBuffer
{
	layout(offset = 0) mat4 objectToWorld;
	layout(offset = 64) vec4 meshColor;
};

uniform sampler2D t1_s0;

layout(location = 0) in vec4 vertexColor;
layout(location = 1) in vec2 textureCoordinate;

layout(location = 0) out vec4 pixelColor;

void main()
{
	pixelColor = texture(t1_s0, textureCoordinate) * vertexColor * meshColor;
}
