// Drags the hue of the moment across the picture.

const int sampleCount = 30;
const float thirdOfTurn = 2.0 * 3.1415926 / 3.0;

vec4 kernel(vec2 uv) {
    vec3 hue = sin(1.618 * time + vec3(0.0, 1.0, 2.0) * thirdOfTurn);
    vec2 direction = vec2(sin(time), cos(time));

    vec3 own = picture(uv).rgb;
    vec3 best = own;
    float bestScore = dot(own, hue);
    float bestStep = 0.0;
    for (int i = 1; i < sampleCount; ++i) {
        vec3 colour = picture(uv + float(i) * direction).rgb;
        float score = dot(colour, hue) - 0.01 * float(i);
        if (score > bestScore) {
            best = colour;
            bestScore = score;
            bestStep = float(i);
        }
    }
    return vec4(mix(best, own, bestStep / float(sampleCount)), 1.0);
}
