// The program that carries a precompiled header for the tests; it does nothing.
int main()
{
    return 0;
}
