// Stage and level tables, and the best-times file.
#pragma once

void instleveltypes();
// how = 9999 resets the table and writes a fresh file first.
int loadbesttimes(int how);
