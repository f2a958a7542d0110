#version 450 core

// Places the shape's points with its own matrix (size, rotation and position, times the drawer's
// transform) and views them through the camera.

#include "Include/CameraBuffer.glsl"

layout(std140, row_major, binding = 4) uniform ShapeBuffer
{
	layout(offset = 0) mat4 shapeTransform;
};

in vec3 POSITION0;
in vec4 TEXCOORD0;
in vec2 TEXCOORD1;

out gl_PerVertex
{
	vec4 gl_Position;
};

layout(location = 0) out vec4 shapeColor;
layout(location = 1) out vec2 textureCoordinate;

void main()
{
	gl_Position = vec4(POSITION0, 1.0) * shapeTransform * view * projection;
	shapeColor = TEXCOORD0;
	textureCoordinate = TEXCOORD1;
}
