// Rows sway from side to side.
vec4 kernel(vec2 uv) {
    return picture(uv + vec2(amplitude * sin(frequency * uv.y + speed * time), 0.0));
}
