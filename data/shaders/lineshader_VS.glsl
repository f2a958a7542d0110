#version 450 core

// Line vertices arrive already moved by the drawer's transform; only the camera is applied here.

layout(std140, row_major, binding = 1) uniform CameraBuffer
{
	layout(offset = 0) mat4 view;
	layout(offset = 64) mat4 projection;
	layout(offset = 128) vec3 cameraPosition;
	layout(offset = 144) vec3 cameraDirection;
	layout(offset = 160) float nearPlane;
	layout(offset = 164) float farPlane;
};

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
