// Benchmark placeholder: replaced by the sprite benchmark.
int main() { return 0; }
