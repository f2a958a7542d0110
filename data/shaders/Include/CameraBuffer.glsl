layout(std140, row_major, binding = 1) uniform CameraBuffer
{
	layout(offset = 0) mat4 view;
	layout(offset = 64) mat4 projection;
	layout(offset = 128) vec3 cameraPosition;
	layout(offset = 144) vec3 cameraDirection;
	layout(offset = 160) float nearPlane;
	layout(offset = 164) float farPlane;
};
