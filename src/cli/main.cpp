#include <cstdio>
int main() { std::puts("agk36"); return 0; }
