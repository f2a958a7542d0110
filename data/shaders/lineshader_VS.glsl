#version 450 core

// Line vertices arrive already moved by the drawer's transform; only the camera is applied here.

#include "Include/CameraBuffer.glsl"

in vec3 POSITION0;
in vec4 TEXCOORD0;

out gl_PerVertex
{
	vec4 gl_Position;
};

layout(location = 0) out vec4 lineColor;

void main()
{
	gl_Position = vec4(POSITION0, 1.0) * view * projection;
	lineColor = TEXCOORD0;
}
