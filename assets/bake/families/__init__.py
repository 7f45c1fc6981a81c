"""Each module or package here is a family of assets, and has a function `declare(plan)`."""
